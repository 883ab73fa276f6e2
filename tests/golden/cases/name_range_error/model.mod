var x1-x12, y;
parameters p5-p1;
periods 4;
