// regions.mod: three regions, each with its own capital and productivity,
// written once with a do loop and indexed names.
//
// Shows name ranges in declarations, a do loop over the regions, indexed
// names (k$i stands for k1, k2 and k3), sums over the regions, a # line,
// stochastic shocks given entry by entry (standard errors and a
// covariance), and the solution and stochastic simulation of the model.
//
// Productivity in each region depends on its own past and on the average
// past productivity of all regions; national output is the sum of the
// regions' output.

var y1-y3 c1-c3 k1-k3 z1-z3 ytot;
varexo e1-e3;
parameters alpha beta delta rho spill kstar;

alpha = 0.36;
beta = 0.99;
delta = 0.025;
rho = 0.9;
spill = 0.05;
kstar = ((1/beta - 1 + delta)/alpha)^(1/(alpha - 1));

// the number of periods simulated
periods 200;

model;
do i = 1 to 3;
  y$i = z$i*k$i(-1)^alpha;
  c$i + k$i = y$i + (1 - delta)*k$i(-1);
// next period's return on capital in region i, used by the Euler equation
#rcap = alpha*z$i(+1)*k$i^(alpha - 1) + 1 - delta;
  1/c$i = beta/c$i(+1)*rcap;
  ln(z$i) = rho*ln(z$i(-1)) + spill*sum(j = 1 to 3: ln(z$j(-1)))/3 + e$i;
endo;
ytot = sum(i = 1 to 3: y$i);
end;

initval;
k1 = kstar; y1 = k1^alpha; c1 = y1 - delta*k1; z1 = 1;
k2 = kstar; y2 = k2^alpha; c2 = y2 - delta*k2; z2 = 1;
k3 = kstar; y3 = k3^alpha; c3 = y3 - delta*k3; z3 = 1;
ytot = y1 + y2 + y3;
e1 = 0; e2 = 0; e3 = 0;
end;

steady;

// the third region is the most volatile; shocks to the first two are
// correlated
shocks;
var e1; stderr 0.01;
var e2; stderr 0.01;
var e3; stderr 0.02;
var e1, e2 = 0.00005;
end;

resol(order = 1);
simul;
rplot ytot y1 y2 y3;
