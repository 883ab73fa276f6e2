// A lag beyond 100000 periods in a value expression ends the run, though
// the value takes no lead or lag.
var y;
varexo e;
model;
y = e;
end;
initval;
y = e(-100001);
end;
