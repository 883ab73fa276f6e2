periods 1; // With both files present, the .mod file is read.
