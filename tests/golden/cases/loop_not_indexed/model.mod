var x1 x2; // A built name that no declaration matches is reported.
model;
do i = 1 to 2;
x$i = x$i(-1) + sum(j = 1 to 3: x$j);
endo;
end;
periods 3;
