;;; emacs_test.el --- korvel-mode in Emacs, in batch  -*- lexical-binding: t -*-

;; The mode compiles without a warning, picks the model files, gives each
;; part of the highlighting fixture the face of its kind, lets `compile'
;; visit korvel's findings with and without a column, and names the
;; language server for eglot.  Run by run_editor.sh.

(require 'ert)
(require 'compile)
(require 'subr-x)
(require 'seq)
(require 'korvel-mode)

(defvar korvel-test-source (getenv "KORVEL_SOURCE_DIR"))
(defvar korvel-test-work (file-name-as-directory (getenv "KORVEL_WORK")))

(defun korvel-test-lines (file)
  "The lines of FILE, without comment lines and empty ones."
  (with-temp-buffer
    (insert-file-contents (expand-file-name file korvel-test-source))
    (seq-remove (lambda (l) (or (string-empty-p l) (string-prefix-p "#" l)))
                (split-string (buffer-string) "\n"))))

(defun korvel-test-write (name text)
  (let ((path (expand-file-name name korvel-test-work)))
    (with-temp-file path (insert text))
    path))

(ert-deftest korvel-compiles-cleanly ()
  (let ((byte-compile-error-on-warn t)
        (byte-compile-dest-file-function
         (lambda (_) (expand-file-name "korvel-mode.elc" korvel-test-work))))
    (should (byte-compile-file (locate-library "korvel-mode.el")))))

(ert-deftest korvel-model-files ()
  "A .mdl file is a model file; a .mod file when one of its first lines
declares names or opens the model block (model_files.txt)."
  (dolist (line (korvel-test-lines "tests/editors/model_files.txt"))
    (string-match "^\\(\\S-+\\) \\(\\S-+\\) \\(.*\\)$" line)
    (let* ((name (match-string 1 line))
           (model (equal (match-string 2 line) "yes"))
           (text (replace-regexp-in-string
                  "\\\\n" "\n"
                  (replace-regexp-in-string
                   "{\\([0-9]+\\) comments}"
                   (lambda (m) (apply #'concat (make-list (string-to-number (match-string 1 m))
                                                          "// a comment\\n")))
                   (match-string 3 line) nil t)
                  nil t))
           (buffer (find-file-noselect (korvel-test-write name text))))
      (unwind-protect
          (should (equal (list name (eq (buffer-local-value 'major-mode buffer) 'korvel-mode))
                         (list name model)))
        (kill-buffer buffer)))))

(defconst korvel-test-faces
  '((comment font-lock-comment-face font-lock-comment-delimiter-face)
    (keyword font-lock-keyword-face)
    (blockword font-lock-builtin-face)
    (option font-lock-constant-face)
    (number korvel-number-face)
    (pound font-lock-preprocessor-face)
    (copied korvel-copied-face))
  "Each kind of highlight_cases.txt and its faces; `end' has the keywords'
face, and names none.")

(defun korvel-test-kind-at (pos)
  (let* ((face (get-text-property pos 'face))
         (faces (if (listp face) face (list face)))
         (kind (car (seq-find (lambda (entry) (seq-intersection (cdr entry) faces))
                              korvel-test-faces))))
    (cons (or kind 'plain) face)))

(ert-deftest korvel-fontification ()
  "Each part of the fixture, and of the examples, has the face of its kind."
  (let ((buffers nil) (wrong nil))
    (dolist (line (korvel-test-lines "tests/editors/highlight_cases.txt"))
      (string-match "^\\([^:]+\\):\\([0-9]+\\) \\(\\S-+\\) \\(?:@\\([0-9]+\\) \\)?\\(.+\\)$" line)
      (let* ((file (match-string 1 line))
             (number (string-to-number (match-string 2 line)))
             (kind (intern (match-string 3 line)))
             (nth (string-to-number (or (match-string 4 line) "1")))
             (text (match-string 5 line))
             (expected (pcase kind ('end 'keyword) ('name 'plain) (_ kind)))
             (buffer (or (cdr (assoc file buffers))
                         (let ((b (generate-new-buffer file)))
                           (with-current-buffer b
                             (insert-file-contents (expand-file-name file korvel-test-source))
                             (korvel-mode)
                             (font-lock-ensure))
                           (push (cons file b) buffers)
                           b))))
        (with-current-buffer buffer
          (goto-char (point-min))
          (forward-line (1- number))
          (let ((found (search-forward text (line-end-position) t nth)))
            (if (not found)
                (push (format "not on its line: %s" line) wrong)
              (let ((pos (- found (length text))) (done nil))
                (while (and (< pos found) (not done))
                  (let ((seen (korvel-test-kind-at pos)))
                    (unless (eq (car seen) expected)
                      (push (format "%s: column %d is %s %S" line
                                    (1+ (- pos (line-beginning-position))) (car seen) (cdr seen))
                            wrong)
                      (setq done t)))
                  (setq pos (1+ pos)))))))))
    (mapc (lambda (b) (kill-buffer (cdr b))) buffers)
    (should (equal (reverse wrong) nil))))

(ert-deftest korvel-fontification-after-edit ()
  "An edit changes how the lines after it are read: a model block that a
`//' turns into a comment leaves its equations copied statements, until
the `//' goes again."
  (with-temp-buffer
    (insert-file-contents (expand-file-name "tests/editors/highlight.mod" korvel-test-source))
    (korvel-mode)
    (font-lock-ensure)
    (let ((equation (progn (goto-char (point-min)) (forward-line 8) (+ (point) 4)))
          (model (progn (goto-char (point-min)) (forward-line 7) (point))))
      (should (eq (car (korvel-test-kind-at equation)) 'number))
      (goto-char model)
      (insert "// ")
      (font-lock-ensure)
      (should (equal (mapcar (lambda (pos) (car (korvel-test-kind-at pos))) (list model (+ equation 3)))
                     '(comment copied)))
      (delete-region model (+ model 3))
      (font-lock-ensure)
      ;; The name y at the start of the equation is of no kind again.
      (should (equal (mapcar (lambda (pos) (car (korvel-test-kind-at pos))) (list model (- equation 4) equation))
                     '(keyword plain number))))))

(defun korvel-test-compile (command)
  "Run COMMAND with `compile' in the work folder; the buffer when it is done."
  (let* ((default-directory korvel-test-work)
         (buffer (compile command)))
    (while (get-buffer-process buffer)
      (accept-process-output (get-buffer-process buffer) 0.1))
    buffer))

(defun korvel-test-findings (buffer)
  "Each finding that compile mode found in BUFFER: file, line, column from
1 as korvel gives it (nil for none) and whether it is an error or a warning."
  (with-current-buffer buffer
    (goto-char (point-min))
    (let ((found nil))
      (condition-case nil
          (while t
            (compilation-next-error 1)
            (let* ((message (get-text-property (point) 'compilation-message))
                   (loc (compilation--message->loc message)))
              (push (list (file-name-nondirectory (caar (compilation--loc->file-struct loc)))
                          (compilation--loc->line loc)
                          (compilation--loc->col loc)
                          (pcase (compilation--message->type message) (2 'error) (1 'warning) (_ 'info)))
                    found)))
        (error nil))
      (nreverse found))))

(ert-deftest korvel-compile ()
  "`compile' with the mode's command lists korvel's own findings, for a file
whose name needs quoting; a sample of both forms is read with its columns,
and visiting a finding goes to its line and column."
  (let ((model (korvel-test-write "a model.mod" (concat "var y k;\nvarexo e;\nparameters a a2;\nmodel;\n"
                                                        "y = a*k(-1) + e + b;\nk = y;\nend;\n"))))
    (with-current-buffer (find-file-noselect model)
      (should (eq major-mode 'korvel-mode))
      (should (equal (korvel-test-findings (korvel-test-compile compile-command))
                     '(("a model.mod" 3 14 warning) ("a model.mod" 5 19 warning))))
      (kill-buffer))
    (korvel-test-write "sample.txt"
                       (concat "a model.mod:3:7: warning: 'x' is not declared\n"
                               "a model.mod:6: error: parse error\n"
                               "other.mod:12:1: error: the name 'k' is declared twice\n"
                               "korvel: a line of no finding\n"))
    (let ((buffer (korvel-test-compile "cat sample.txt")))
      (should (equal (korvel-test-findings buffer)
                     '(("a model.mod" 3 7 warning) ("a model.mod" 6 nil error) ("other.mod" 12 1 error))))
      (should (equal (with-current-buffer buffer
                       (goto-char (point-min))
                       (compilation-next-error 1)
                       (compile-goto-error)
                       ;; In the buffer of the finding now.
                       (list (file-name-nondirectory buffer-file-name) (line-number-at-pos) (1+ (current-column))))
                     '("a model.mod" 3 7))))))

(ert-deftest korvel-eglot-server ()
  "eglot starts korvel_lsp for model files."
  (unless (require 'eglot nil t)
    ;; Emacs before 29 has no eglot of its own: what the mode adds when
    ;; eglot loads is tried on an empty list.
    (defvar eglot-server-programs nil)
    (provide 'eglot))
  (should (equal (alist-get 'korvel-mode eglot-server-programs) '("korvel_lsp"))))

;;; emacs_test.el ends here
