// A growth model's declarations: output, consumption and capital, a
// productivity shock, and the parameters, with a simulation horizon.
var y c k;
varexo e;
parameters alpha beta delta;
alpha = 0.36;
beta = 0.99;
delta = 0.025;
periods 100;
