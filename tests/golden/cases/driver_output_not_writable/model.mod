periods 1; // A .gau that cannot be created stops the run.
