var x1-x12, y; // Malformed name ranges are reported and the run goes on.
parameters p5-p1;
periods 4;
