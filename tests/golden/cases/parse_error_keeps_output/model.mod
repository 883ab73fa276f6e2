periods 5; // A syntax error keeps the output written before it.
x = 1;
periods 10
 20;
periods 6;
