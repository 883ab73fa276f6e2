var x1 x2; // A loop step below 1 stops the run.
model;
do i = 1 to 2 by 0;
x$i = 0;
endo;
end;
