-- Starts the korvel language server for model files in Neovim's own client.
-- The command is vim.g.korvel_lsp_cmd (a list, as for vim.lsp.start) when
-- set, korvel_lsp from PATH otherwise; nothing starts when it is not there.

local function server_command()
  local cmd = vim.g.korvel_lsp_cmd or { 'korvel_lsp' }
  if type(cmd) == 'string' then
    cmd = { cmd }
  end
  return cmd
end

local function start(buffer)
  local cmd = server_command()
  if vim.fn.executable(cmd[1]) ~= 1 then
    return nil
  end
  local config = {
    name = 'korvel',
    cmd = cmd,
    root_dir = vim.fn.fnamemodify(vim.api.nvim_buf_get_name(buffer), ':p:h'),
  }
  if vim.lsp.start then
    -- Neovim 0.8 on: one client for each folder, shared by its buffers.
    return vim.lsp.start(config, { bufnr = buffer })
  end
  local client = vim.lsp.start_client(config)
  if client then
    vim.lsp.buf_attach_client(buffer, client)
  end
  return client
end

vim.api.nvim_create_autocmd('FileType', {
  pattern = 'korvel',
  group = vim.api.nvim_create_augroup('korvel_lsp', { clear = true }),
  callback = function(event)
    start(event.buf)
  end,
})
