var x1 x2;
model;
do i = 1 to 2;
x$i = x$i(-1) + sum(j = 1 to 3: x$j);
endo;
end;
periods 3;
