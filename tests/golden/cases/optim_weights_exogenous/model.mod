// Only endogenous and recursive variables take weights; the run ends at
// the first other one, keeping what was written before it.
var y;
varexo e;
model;
y = e;
end;
optim_weights;
y 1;
e 2;
y 3;
end;
osr;
