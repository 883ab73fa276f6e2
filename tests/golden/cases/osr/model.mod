// Optimal simple rules: weights, parameters to optimise, optimisation.
var y infl r;
varexo e;
varrecur gap;
parameters a b c;
model;
y = a*y(-1) + e + gap;
infl = b*y;
r = c*infl;
end;
optim_weights;
y 1;
/* weights may be expressions of parameters and variables */
infl 0.5*a + y;
gap (2);
end;
// The first name of the run starts the list; every later one is added.
osr_params a, b;
osr_params c;
osr;
