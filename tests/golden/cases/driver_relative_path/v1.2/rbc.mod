periods 3; // A model in a folder whose name has a dot.
