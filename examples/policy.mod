// policy.mod: the best simple interest-rate rule for a small backward-looking
// model of inflation and output.
//
// Shows stochastic shocks given by their standard errors, the weights of a
// loss function (optim_weights), the parameters of the rule to be chosen
// (osr_params) and the search for the best rule (osr).
//
// Inflation responds to last period's output gap, the output gap to last
// period's real interest rate. The central bank sets the interest rate by a
// rule in inflation and the output gap, and wants inflation, the output gap
// and changes of the interest rate to vary little.

var infl y r dr;
varexo e_demand e_supply;
parameters kappa rho sigma phi_pi phi_y;

kappa = 0.2;
rho = 0.8;
sigma = 0.5;
phi_pi = 1.5;
phi_y = 0.5;

// the number of periods simulated
periods 200;

model;
infl = infl(-1) + kappa*y(-1) + e_supply;
y = rho*y(-1) - sigma*(r(-1) - infl(-1)) + e_demand;
// the rule, whose coefficients osr chooses
r = phi_pi*infl + phi_y*y;
// the change of the interest rate
dr = r - r(-1);
end;

initval;
infl = 0;
y = 0;
r = 0;
dr = 0;
e_demand = 0;
e_supply = 0;
end;

steady;

shocks;
var e_demand; stderr 0.01;
var e_supply; stderr 0.005;
end;

// the loss: the variance of inflation, half the variance of the output gap
// and a tenth of the variance of interest-rate changes
optim_weights;
infl 1;
y 0.5;
dr 0.1;
end;

osr_params phi_pi phi_y;
osr;
