// monetary.mod: a small New Keynesian model of monetary policy.
//
// Shows expectations written as leads, a Taylor rule with interest-rate
// smoothing, the covariance matrix of three stochastic shocks given whole
// with Sigma_e, the solution of the model, a stochastic simulation and the
// correlations of the simulated series.
//
// All variables are deviations from the steady state: the output gap y,
// inflation infl and the nominal interest rate r.

var y infl r;
varexo e_demand e_rate e_supply;
parameters beta kappa sigma phi_pi phi_y rho_r;

beta = 0.99;
kappa = 0.1;
sigma = 1;
phi_pi = 1.5;
phi_y = 0.5;
rho_r = 0.8;

// the number of periods simulated
periods 200;

model;
// the IS curve: spending falls when the expected real interest rate rises
y = y(+1) - (r - infl(+1))/sigma + e_demand;
// the Phillips curve
infl = beta*infl(+1) + kappa*y + e_supply;
// the Taylor rule, with interest-rate smoothing
r = rho_r*r(-1) + (1 - rho_r)*(phi_pi*infl + phi_y*y) + e_rate;
end;

initval;
y = 0;
infl = 0;
r = 0;
e_demand = 0;
e_rate = 0;
e_supply = 0;
end;

steady;

// The covariance matrix of the shocks as a lower triangle. Its rows and
// columns follow the shocks in alphabetical order: e_demand, e_rate,
// e_supply. Demand and supply shocks move together (covariance 0.00002).
Sigma_e = [ 0.0001;
            0        0.000025;
            0.00002  0         0.0001 ];

resol(order = 1);
// Sigma_e alone leaves simul deterministic: simul_algo = 1 asks for a
// stochastic simulation
simul(simul_algo = 1);
d_corr y infl r;
