-- Starts the korvel language server for model files in Neovim's own client:
-- one server for each folder, shared by the model files in it, and none
-- left running without a model file. The command is vim.g.korvel_lsp_cmd (a
-- list, as for vim.lsp.start) when set, korvel_lsp from PATH otherwise;
-- nothing starts when it is not there.

local function server_command()
  local cmd = vim.g.korvel_lsp_cmd or { 'korvel_lsp' }
  if type(cmd) == 'string' then
    cmd = { cmd }
  end
  return cmd
end

local function root_of(buffer)
  return vim.fn.fnamemodify(vim.api.nvim_buf_get_name(buffer), ':p:h')
end

-- The servers of this file, by the folder they serve (Neovim 0.7, which
-- has no vim.lsp.start to find them).
local servers = {}

local function is_ours(client)
  return client.name == 'korvel'
end

-- Stops each server of ours that no loaded buffer uses any more (Neovim
-- 0.7 keeps an unloaded buffer among a client's buffers).
local function stop_unused()
  for _, client in pairs(vim.lsp.get_active_clients()) do
    local used = false
    for _, buffer in ipairs(vim.lsp.get_buffers_by_client_id(client.id)) do
      used = used or vim.api.nvim_buf_is_loaded(buffer)
    end
    if is_ours(client) and not used then
      client.stop()
    end
  end
end

local function start(buffer)
  local cmd = server_command()
  if vim.fn.executable(cmd[1]) ~= 1 then
    return nil
  end
  local root = root_of(buffer)
  -- A buffer that now names a file of another folder leaves the server of
  -- its old folder.
  for _, client in pairs(vim.lsp.buf_get_clients(buffer)) do
    if is_ours(client) and client.config.root_dir ~= root then
      vim.lsp.buf_detach_client(buffer, client.id)
    end
  end
  vim.schedule(stop_unused)
  local config = { name = 'korvel', cmd = cmd, root_dir = root }
  if vim.lsp.start then
    -- Neovim 0.8 on: the client of the same name and folder is reused.
    return vim.lsp.start(config, { bufnr = buffer })
  end
  local id = servers[root]
  if id == nil or vim.lsp.client_is_stopped(id) then
    id = vim.lsp.start_client(config)
    servers[root] = id
  end
  if id then
    vim.lsp.buf_attach_client(buffer, id)
  end
  return id
end

local group = vim.api.nvim_create_augroup('korvel_lsp', { clear = true })
vim.api.nvim_create_autocmd('FileType', {
  pattern = 'korvel',
  group = group,
  callback = function(event)
    start(event.buf)
  end,
})
-- A buffer unloaded or deleted detaches from its server once the event is
-- over.
vim.api.nvim_create_autocmd({ 'BufUnload', 'BufDelete' }, {
  group = group,
  callback = function()
    vim.schedule(stop_unused)
  end,
})
