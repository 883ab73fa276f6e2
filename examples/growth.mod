// growth.mod: a growth model with capital and a productivity shock.
//
// Shows declarations, parameter values written as GAUSS statements, a model
// block with leads and lags and the natural logarithm ln, initval and endval
// blocks, the steady state, a shocks block and a deterministic simulation
// over 100 periods.
//
// The economy starts with 80 per cent of its steady-state capital stock and
// grows towards the steady state; a productivity shock of 1 per cent hits it
// in each of the first four periods.

var y c k z;
varexo e;
parameters alpha beta delta rho kstar;

alpha = 0.36;
beta = 0.99;
delta = 0.025;
rho = 0.95;
// capital in the steady state, where z = 1
kstar = ((1/beta - 1 + delta)/alpha)^(1/(alpha - 1));

periods 100;

model;
// production with last period's capital
y = z*k(-1)^alpha;
// output is consumed or invested
c + k = y + (1 - delta)*k(-1);
// the household's Euler equation, with logarithmic utility
1/c = beta/c(+1)*(alpha*z(+1)*k^(alpha - 1) + 1 - delta);
// productivity follows an autoregressive process in logarithms
ln(z) = rho*ln(z(-1)) + e;
end;

// where the economy starts: capital below its steady state
initval;
k = 0.8*kstar;
y = k^alpha;
c = y - delta*k;
z = 1;
e = 0;
end;

// where it ends: the steady state, which steady computes from these values
endval;
k = kstar;
y = k^alpha;
c = y - delta*k;
z = 1;
e = 0;
end;

steady;

// the productivity shock in periods 1 to 4
shocks;
var e;
periods 1:4;
values 0.01;
end;

simul;
rplot y c k;
