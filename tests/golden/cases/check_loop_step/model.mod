// A loop whose step is below 1 stops the run, reported at the step.
var x1 x2;
model;
do i = 1 to 2 by 0;
  x$i = 1;
endo;
end;
