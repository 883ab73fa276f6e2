" Vim compiler file for korvel's check: :make runs `korvel_plain --check`
" on the current file and lists what it finds, with the line, the column
" where one is given, and whether it is an error or a warning. The
" program is g:korvel_program when that is set.

if exists('current_compiler')
  finish
endif
let current_compiler = 'korvel'
if exists(':CompilerSet') != 2
  command -nargs=* CompilerSet setlocal <args>
endif
let s:cpo_save = &cpo
set cpo&vim

execute 'CompilerSet makeprg=' . escape(get(g:, 'korvel_program', 'korvel_plain'), ' \|"') . '\ --check\ %:S'
" FILE:LINE:COLUMN: error: TEXT, or the same without the column.
CompilerSet errorformat=%f:%l:%c:\ %t%*[^:]:\ %m,%f:%l:\ %t%*[^:]:\ %m

let &cpo = s:cpo_save
unlet s:cpo_save
