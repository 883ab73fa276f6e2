periods 1;
