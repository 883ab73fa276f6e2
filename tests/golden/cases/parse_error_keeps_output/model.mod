periods 5;
x = 1;
periods 10
 20;
periods 6;
