// A shock period beyond the range of int ends the run, instead of being clamped.
var y;
varexo e;
model;
y = 0.5*y(-1) + e;
end;
shocks;
var e;
periods 1 99999999999;
values 0.1 0.2;
end;
