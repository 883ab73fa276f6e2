// A loop step beyond the range of int ends the run, instead of being clamped.
var y1 y2;
model;
do i = 1 to 2 by 99999999999;
y$i = 0.5*y$i(-1);
endo;
end;
