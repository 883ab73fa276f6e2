;;; 50korvel-mode.el --- open korvel model files in korvel-mode  -*- lexical-binding: t -*-

;; Debian's Emacs loads this file when it starts (from
;; /etc/emacs/site-start.d), so that model files open in korvel-mode
;; without a (require 'korvel-mode) of your own: .mdl files, and .mod files
;; that declare a model near their top.  That test comes before the file
;; names of `auto-mode-alist', where .mod files are Modula-2's; it reads
;; only the names of .mod files, and the mode is loaded when the first
;; model file opens.  Once the package is removed (this file stays until
;; it is purged), nothing is done.

(when (locate-library "korvel-mode")
  (autoload 'korvel-mode "korvel-mode" "Major mode for korvel model files." t)
  (autoload 'korvel-model-file-p "korvel-mode")
  (add-to-list 'auto-mode-alist '("\\.[mM][dD][lL]\\'" . korvel-mode))
  (add-to-list 'magic-mode-alist
               (cons (lambda ()
                       (and buffer-file-name
                            (string-match-p "\\.[mM][oO][dD]\\'" buffer-file-name)
                            (korvel-model-file-p)))
                     'korvel-mode)))

;;; 50korvel-mode.el ends here
