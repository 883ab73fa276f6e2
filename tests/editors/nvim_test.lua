-- Neovim, headless, on the Vim files of editors/: which files are model
-- files, the syntax file and its highlighting, :make with the compiler
-- file, and the language server in Neovim's client, each a group that
-- KORVEL_GROUP names (tests/editors/CMakeLists.txt).
-- The test ends Neovim itself, with status 1 when a check failed.

local source = os.getenv('KORVEL_SOURCE_DIR')
local work = os.getenv('KORVEL_WORK')
local failures = {}

local function check(ok, message)
  if not ok then
    table.insert(failures, message)
  end
end

local function write_file(path, text)
  local f = assert(io.open(path, 'w'))
  f:write(text)
  f:close()
end

-- The file of a quickfix entry, by its name in its folder.
local function file_of(item)
  return item.bufnr == 0 and '' or vim.fn.fnamemodify(vim.fn.bufname(item.bufnr), ':t')
end

local function edit(path)
  vim.cmd('silent! %bwipeout!')
  vim.v.errmsg = ''
  vim.cmd('edit ' .. vim.fn.fnameescape(path))
end

local groups = {}

-- A .mdl file is a model file; a .mod file only when one of its first lines
-- declares names or opens the model block (model_files.txt).
function groups.ftdetect()
  for line in io.lines(source .. '/tests/editors/model_files.txt') do
    local name, answer, text = line:match('^(%S+) (%S+) (.*)$')
    if name and line:sub(1, 1) ~= '#' then
      text = text:gsub('{(%d+) comments}', function(n) return string.rep('// a comment\\n', tonumber(n)) end)
      text = text:gsub('\\n', '\n')
      local path = work .. '/' .. name
      write_file(path, text)
      edit(path)
      local detected = vim.bo.filetype == 'korvel'
      check(detected == (answer == 'yes'),
            string.format('%s: filetype %q, %s', name, vim.bo.filetype, answer == 'yes' and 'a model' or 'no model'))
    end
  end
end

-- The kind of a character from the syntax items at it, the innermost that
-- tells (see highlight_cases.txt).
local kinds = {
  { 'comment', { korvelComment = true, korvelCommentNested = true, korvelLineComment = true,
                 korvelCommentLine = true, korvelCommentRun = true } },
  { 'end', { korvelEnd = true } },
  { 'keyword', { korvelStatement = true } },
  { 'blockword', { korvelBlockWord = true } },
  { 'option', { korvelOption = true } },
  { 'number', { korvelNumber = true } },
  { 'pound', { korvelPound = true } },
  { 'copied', { korvelCopied = true } },
  { 'name', { korvelName = true } },
}

local function kind_at(line, column)
  local names = {}
  for _, id in ipairs(vim.fn.synstack(line, column)) do
    table.insert(names, vim.fn.synIDattr(id, 'name'))
  end
  table.insert(names, vim.fn.synIDattr(vim.fn.synID(line, column, 0), 'name'))
  for _, entry in ipairs(kinds) do
    for _, name in ipairs(names) do
      if entry[2][name] then
        return entry[1], table.concat(names, ' ')
      end
    end
  end
  return 'plain', table.concat(names, ' ')
end

local function read_cases()
  local cases = {}
  for line in io.lines(source .. '/tests/editors/highlight_cases.txt') do
    if line ~= '' and line:sub(1, 1) ~= '#' then
      local file, number, kind, rest = line:match('^(%S+):(%d+) (%S+) (.+)$')
      local nth, text = rest:match('^@(%d+) (.+)$')
      table.insert(cases, { file = file, line = tonumber(number), kind = kind,
                            nth = tonumber(nth or 1), text = text or rest, source = line })
    end
  end
  return cases
end

-- The syntax file loads without an error, on every example, and each part of
-- the fixture is of its kind.
function groups.syntax()
  for _, name in ipairs(vim.fn.glob(source .. '/examples/*.mod', false, true)) do
    edit(name)
    check(vim.bo.filetype == 'korvel', name .. ': filetype ' .. vim.bo.filetype)
    check(vim.b.current_syntax == 'korvel', name .. ': the syntax file did not load')
    check(vim.v.errmsg == '', name .. ': ' .. vim.v.errmsg)
  end
  local current
  for _, case in ipairs(read_cases()) do
    if case.file ~= current then
      edit(source .. '/' .. case.file)
      current = case.file
    end
    local text = vim.fn.getline(case.line)
    local column = 0
    for _ = 1, case.nth do
      column = text:find(case.text, column + 1, true)
      if column == nil then
        break
      end
    end
    if column == nil then
      check(false, 'not on its line: ' .. case.source)
    else
      for c = column, column + #case.text - 1 do
        local kind, names = kind_at(case.line, c)
        if kind ~= case.kind then
          check(false, string.format('%s: column %d is %s (%s)', case.source, c, kind, names))
          break
        end
      end
    end
  end
end

-- :make with the compiler file: korvel's own findings for a file whose name
-- needs quoting, then a sample of both forms, with and without a column.
function groups.make()
  local model = work .. '/a model.mod'
  write_file(model, 'var y k;\nvarexo e;\nparameters a a2;\nmodel;\ny = a*k(-1) + e + b;\nk = y;\nend;\n')
  vim.fn.chdir(work)
  edit(model)
  vim.cmd('compiler korvel')
  vim.cmd('silent make')
  local found = {}
  for _, item in ipairs(vim.fn.getqflist()) do
    if item.valid == 1 then
      table.insert(found, string.format('%s:%d:%d:%s:%s', file_of(item), item.lnum, item.col,
                                        item.type, item.text))
    end
  end
  local expected = {
    "a model.mod:3:14:w:parameter 'a2' occurs in no equation, '#' line, value expression or copied statement",
    "a model.mod:5:19:w:'b' is not declared; it is copied into the program as it stands",
  }
  check(vim.deep_equal(found, expected), 'korvel --check in the quickfix list:\n  ' .. table.concat(found, '\n  '))

  local sample = work .. '/sample.txt'
  write_file(sample, table.concat({
    "a model.mod:3:7: warning: 'x' is not declared; it is copied into the program as it stands",
    'a model.mod:9: error: parse error',
    "other.mod:12:1: error: the name 'k' is declared twice",
    'korvel: a line of no finding',
  }, '\n') .. '\n')
  vim.o.makeprg = 'cat ' .. vim.fn.shellescape(sample)
  vim.cmd('silent make')
  found = {}
  for _, item in ipairs(vim.fn.getqflist()) do
    table.insert(found, string.format('%d:%s:%d:%d:%s:%s', item.valid, file_of(item), item.lnum,
                                      item.col, item.type, item.text))
  end
  expected = {
    "1:a model.mod:3:7:w:'x' is not declared; it is copied into the program as it stands",
    '1:a model.mod:9:0:e:parse error',
    "1:other.mod:12:1:e:the name 'k' is declared twice",
    '0::0:0::korvel: a line of no finding',
  }
  check(vim.deep_equal(found, expected), 'the sample in the quickfix list:\n  ' .. table.concat(found, '\n  '))
end

-- The processes that Neovim has started and that still run.
local function children()
  local found = {}
  local me = vim.fn.getpid()
  for _, pid in ipairs(vim.fn.readdir('/proc')) do
    if pid:match('^%d+$') then
      local f = io.open('/proc/' .. pid .. '/stat')
      if f then
        -- A process that ends meanwhile leaves nothing to read.
        local stat = f:read('*a') or ''
        f:close()
        local parent = stat:match('%) %S+ (%d+)')
        if tonumber(parent) == me then
          table.insert(found, tonumber(pid))
        end
      end
    end
  end
  return found
end

-- A request of the current buffer's client with the params given whole,
-- answered within five seconds.
local function request_params(method, params)
  local answers = vim.lsp.buf_request_sync(0, method, params, 5000) or {}
  for _, answer in pairs(answers) do
    return answer.result, answer.error
  end
end

-- A request about a place of the current buffer.
local function request(method, line, character, extra)
  local params = {
    textDocument = { uri = vim.uri_from_bufnr(0) },
    position = { line = line, character = character },
  }
  for k, v in pairs(extra or {}) do
    params[k] = v
  end
  return request_params(method, params)
end

local function diagnostics_text()
  local found = {}
  for _, d in ipairs(vim.diagnostic.get(0)) do
    table.insert(found, string.format('%d:%d:%s', d.lnum, d.col, d.message))
  end
  return table.concat(found, '\n  ')
end

-- The language server in Neovim's own client, started on FileType by
-- editors/nvim: a misspelt name's diagnostic at its line and column (after
-- characters of two and four bytes, one and two UTF-16 units), hover,
-- definition, an edit that fixes the name, references, rename; the server
-- ends with the client.
function groups.lsp()
  local model = work .. '/growth.mod'
  write_file(model, table.concat({
    'var y k;',
    'varexo e;',
    'parameters alpha;',
    'alpha = 0.36;',
    'model;',
    'y = alpha*k(-1) + e;',
    'k = /* \195\169\240\159\152\128 */ yy;',
    'end;',
  }, '\n') .. '\n')
  edit(model)
  local attached = vim.wait(10000, function()
    return next(vim.lsp.buf_get_clients(0)) ~= nil
  end, 20)
  check(attached, 'no language server attached to the model')
  if not attached then
    return
  end
  local client = select(2, next(vim.lsp.buf_get_clients(0)))

  -- The misspelt name: byte column 17 in Neovim's terms.
  local found = vim.wait(10000, function()
    for _, d in ipairs(vim.diagnostic.get(0)) do
      if d.message:find("'yy' is not declared", 1, true) then
        return d.lnum == 6 and d.col == 17 and d.end_col == 19
      end
    end
    return false
  end, 20)
  check(found, 'the diagnostic of yy at 7:18:\n  ' .. diagnostics_text())

  local hover = request('textDocument/hover', 5, 5)
  local value = hover and hover.contents and hover.contents.value or ''
  check(value:find('parameter', 1, true) and value:find('0.36', 1, true),
        'hover on alpha: ' .. vim.inspect(hover))

  local definition = request('textDocument/definition', 5, 10)
  local target = definition and (definition[1] or definition) or {}
  check(target.range and target.range.start.line == 0 and target.range.start.character == 6,
        'definition of k: ' .. vim.inspect(definition))

  -- The edit that fixes the name clears the diagnostic.
  vim.api.nvim_buf_set_text(0, 6, 17, 6, 19, { 'y' })
  local cleared = vim.wait(10000, function()
    for _, d in ipairs(vim.diagnostic.get(0)) do
      if d.message:find("'yy'", 1, true) then
        return false
      end
    end
    return true
  end, 20)
  check(cleared, 'the fixed name still has its diagnostic:\n  ' .. diagnostics_text())

  -- References of y, the last one after the two UTF-16 units of the emoji.
  local references = request('textDocument/references', 5, 0, { context = { includeDeclaration = true } }) or {}
  local places = {}
  for _, r in ipairs(references) do
    table.insert(places, string.format('%d:%d', r.range.start.line, r.range.start.character))
  end
  check(table.concat(places, ' ') == '0:4 5:0 6:14', 'references of y: ' .. table.concat(places, ' '))

  -- Rename k, applied by the client.
  local edit_result = request('textDocument/rename', 0, 6, { newName = 'capital' })
  if edit_result then
    vim.lsp.util.apply_workspace_edit(edit_result, client.offset_encoding or 'utf-16')
  end
  local lines = vim.api.nvim_buf_get_lines(0, 0, -1, false)
  check(lines[1] == 'var y capital;' and lines[6] == 'y = alpha*capital(-1) + e;' and
        lines[7]:match('^capital = '), 'rename of k:\n  ' .. table.concat(lines, '\n  '))

  -- The server ends with its client.
  local servers = children()
  check(#servers == 1, 'the server runs as a process of Neovim: ' .. vim.inspect(servers))
  vim.lsp.stop_client(client.id)
  local ended = vim.wait(10000, function()
    return #children() == 0
  end, 20)
  check(ended, 'the server is still running: ' .. vim.inspect(children()))
end

-- Waits for the current buffer's client, up to ten seconds.
local function attached_client()
  local attached = vim.wait(10000, function()
    return next(vim.lsp.buf_get_clients(0)) ~= nil
  end, 20)
  check(attached, 'no language server attached to ' .. vim.api.nvim_buf_get_name(0))
  return attached and select(2, next(vim.lsp.buf_get_clients(0))) or nil
end

-- The model files of one folder share one server; one of another folder
-- has its own, which stops once its last buffer is gone, and a buffer
-- whose file type is set again keeps its server.
function groups.lsp_servers()
  vim.o.hidden = true
  local model = 'var y;\nmodel;\ny = 1;\nend;\n'
  local ids = {}
  vim.fn.mkdir(work .. '/one', 'p')
  vim.fn.mkdir(work .. '/two', 'p')
  for _, name in ipairs({ 'a', 'b', 'c' }) do
    local path = work .. '/one/' .. name .. '.mod'
    write_file(path, model)
    vim.cmd('edit ' .. vim.fn.fnameescape(path))
    local client = attached_client()
    if not client then
      return
    end
    ids[client.id] = true
  end
  check(vim.tbl_count(ids) == 1, 'three files of one folder, servers: ' .. vim.inspect(ids))
  check(#children() == 1, 'servers running for one folder: ' .. vim.inspect(children()))
  vim.cmd('set filetype=korvel')
  vim.wait(300)
  check(#children() == 1, 'after the file type was set again: ' .. vim.inspect(children()))

  local other = work .. '/two/d.mod'
  write_file(other, model)
  vim.cmd('edit ' .. vim.fn.fnameescape(other))
  local client = attached_client()
  check(client and not ids[client.id], 'a file of another folder shares a server')
  check(vim.wait(5000, function() return #children() == 2 end, 20),
        'servers for two folders: ' .. vim.inspect(children()))
  vim.cmd('bwipeout! ' .. vim.fn.bufnr(other))
  check(vim.wait(10000, function() return #children() == 1 end, 20),
        'the server of a folder without buffers still runs: ' .. vim.inspect(children()))
end

-- What modellers use: semantic tokens, a fix applied that clears its
-- finding, folding ranges, highlights, signature help, hover on a keyword.
function groups.lsp_features()
  local model = work .. '/features.mod'
  write_file(model, table.concat({
    'var y k x1-x2;',
    'varexo e;',
    '// a comment',
    '// of two lines',
    'model;',
    'y = k(-1) + e + kapa;',
    'k = y;',
    'do i = 1 to 2;',
    'x$i = y;',
    'endo;',
    'end;',
    'simul(order = 1, linear);',
  }, '\n') .. '\n')
  edit(model)
  local client = attached_client()
  if not client then
    return
  end
  local uri = vim.uri_from_bufnr(0)
  local finding
  vim.wait(10000, function()
    for _, d in ipairs(vim.diagnostic.get(0)) do
      if d.message:find("'kapa' is not declared", 1, true) then
        finding = d
        return true
      end
    end
    return false
  end, 20)
  check(finding, 'the finding of kapa:\n  ' .. diagnostics_text())
  if not finding then
    return
  end

  -- Semantic tokens: var, then y, an endogenous variable declared.
  local tokens = request_params('textDocument/semanticTokens/full', { textDocument = { uri = uri } })
  local data = tokens and tokens.data or {}
  check(#data >= 10 and #data % 5 == 0, 'semantic tokens: ' .. vim.inspect(tokens))
  if #data >= 10 then
    check(data[1] == 0 and data[2] == 0 and data[3] == 3 and data[6] == 0 and data[7] == 4 and data[8] == 1,
          'the first tokens are not var and y: ' .. vim.inspect(data))
  end

  -- The fix that declares kapa as exogenous, applied by the client.
  local range = { start = { line = finding.lnum, character = finding.col },
                  ['end'] = { line = finding.end_lnum or finding.lnum, character = finding.end_col } }
  local actions = request_params('textDocument/codeAction', {
    textDocument = { uri = uri }, range = range,
    context = { diagnostics = vim.lsp.diagnostic.get_line_diagnostics and
                vim.lsp.diagnostic.get_line_diagnostics(0, finding.lnum) or {} },
  }) or {}
  local chosen
  for _, action in ipairs(actions) do
    if action.title:find('(varexo)', 1, true) then
      chosen = action
    end
  end
  check(chosen and chosen.kind == 'quickfix', 'the fixes of kapa: ' .. vim.inspect(actions))
  if chosen then
    vim.lsp.util.apply_workspace_edit(chosen.edit, client.offset_encoding or 'utf-16')
  end
  check(vim.api.nvim_buf_get_lines(0, 1, 2, false)[1] == 'varexo e kapa;',
        'the fix applied: ' .. table.concat(vim.api.nvim_buf_get_lines(0, 0, -1, false), '\n'))
  local cleared = vim.wait(10000, function()
    for _, d in ipairs(vim.diagnostic.get(0)) do
      if d.message:find("'kapa'", 1, true) then
        return false
      end
    end
    return true
  end, 20)
  check(cleared, 'the fixed finding is still there:\n  ' .. diagnostics_text())

  -- Folding: the model block and its loop up to the line before their
  -- ends, the comment lines.
  local folds = request_params('textDocument/foldingRange', { textDocument = { uri = uri } }) or {}
  local found = {}
  for _, f in ipairs(folds) do
    table.insert(found, f.startLine .. '-' .. f.endLine .. (f.kind and ':' .. f.kind or ''))
  end
  table.sort(found)
  check(table.concat(found, ' ') == '2-3:comment 4-9 7-8', 'folding ranges: ' .. table.concat(found, ' '))

  -- Highlights of k: its declaration written, its uses read.
  local highlights = request('textDocument/documentHighlight', 6, 0) or {}
  local kinds = {}
  for _, h in ipairs(highlights) do
    table.insert(kinds, h.range.start.line .. ':' .. h.kind)
  end
  check(table.concat(kinds, ' ') == '0:3 5:2 6:2', 'highlights of k: ' .. table.concat(kinds, ' '))

  -- Signature help in simul's parentheses, on linear.
  local help = request('textDocument/signatureHelp', 11, 19) or {}
  local signature = help.signatures and help.signatures[1] or {}
  local active = signature.parameters and signature.parameters[(help.activeParameter or 0) + 1]
  check(signature.label == 'simul(simul_algo = 0, linear, order = 2, replic = 0)' and active and
        signature.label:sub(active.label[1] + 1, active.label[2]) == 'linear',
        'signature help: ' .. vim.inspect(help))

  -- Hover on a keyword.
  local hover = request('textDocument/hover', 4, 1)
  local value = hover and hover.contents and hover.contents.value or ''
  check(value:find('**model** · statement', 1, true), 'hover on model: ' .. vim.inspect(hover))
end

local group = os.getenv('KORVEL_GROUP')
local ok, err = pcall(groups[group])
if not ok then
  table.insert(failures, 'the test stopped: ' .. tostring(err))
end
for _, message in ipairs(failures) do
  io.stdout:write(message .. '\n')
end
if #failures > 0 then
  vim.cmd('cquit 1')
end
io.stdout:write('nvim ' .. group .. ': every check passed\n')
vim.cmd('qall!')
