// A loop index or an indexed name used outside its loop is reported where it is written, as are the indexed names that name no variable; findings of one line are sorted by column, whenever they arose.
var y x1 x2;
varexo e;
model;
do i = 1 to 2;
  x$i = y(-1) + w$i;
endo;
y = e + i + x$i + zz;
end;
initval;
y = x$i(i);
x1 = 1; x2 = 1; e = 0;
end;
