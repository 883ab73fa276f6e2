// An option value beyond the range of int ends the run, instead of being clamped.
var y;
varexo e;
model;
y = 0.5*y(-1) + e;
end;
stoch_simul(order = -2147483649);
