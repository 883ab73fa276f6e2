// Leads and lags at the ends of the range a model may use, 100000 periods
// either way: in one number, with a sign apart and from a loop index.
var y1 y2;
varexo e;
varrecur z;
model;
y1 = e(-100000) + e(- -100000) + z(-100000) + z(100000);
do i = -100000 to -100000;
y2 = e(-i) + z(i);
endo;
end;
