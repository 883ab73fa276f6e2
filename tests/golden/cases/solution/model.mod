// Steady state, check, solution, simulation and sample commands.
var c k;
varexo e;
parameters alpha;
alpha = 0.3;
// These only call the library, so they may stand before the model block.
steady;
resol;
model;
c = k(-1)^alpha + e;
k = c;
end;
steady;
STEADY;
check;
CHECK;
resol;
resol(order = 1, linear);
resol(dr_algo = 2, order = 3, order = 4);
// Options persist: simul takes the order and linear given to resol.
simul;
simul(simul_algo = 1);
simul(replic = 50, order = 1);
resol;
// With simul_algo 0 the other settings are left out.
simul(simul_algo = 0, order = 2);
simul(linear);
dsample;
dsample 5;
dsample 5 -10;
periods 40;
simul;
