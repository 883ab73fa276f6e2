// Weights and targets must name variables of the model block: a variable
// declared after the block, and a parameter in a covariance target, are
// reported, their entries left out, the others written, and the run fails.
// A variance target for a parameter is left out without a word.
var y k;
varexo e;
parameters a;
model;
y = a*k(-1) + e;
k = y;
end;
var late;
optim_weights;
late 1;
y 2;
end;
calib_var;
a = 1;
late = 2;
y, a = 3;
late, k(2) = 4;
y = 5;
end;
calib;
