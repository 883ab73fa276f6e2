// A lead or lag beyond the range of int ends the run, instead of being clamped.
var y;
varexo e;
model;
y = 0.5*y(-1) + e(-99999999999);
end;
