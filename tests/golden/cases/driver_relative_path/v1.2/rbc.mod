periods 3;
