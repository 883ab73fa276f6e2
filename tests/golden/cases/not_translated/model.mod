// stoch_simul, irf, disp_dr and disp_moments are left out of the generated
// program with a warning, but their options stay in force.
var y k;
varexo e;
model;
y = k(-1) + e;
k = y;
end;
stoch_simul;
stoch_simul y k;
stoch_simul(dr_algo = 1, simul_algo = 2, linear, order = 3, replic = 4, drop = 5, ar = 6,
            nocorr, nofunctions, nomoments, irf = 7) y, k;
resol;
simul;
irf;
irf y;
irf(order = 1, replic = 8, drop = 9, varexo = e, shock_size = 0.5);
irf(shock_size = 1.5d-1) y;
simul;
// The order of disp_dr is for that statement only.
disp_dr;
disp_dr y;
disp_dr(order = 4);
disp_dr(order = 4) y k;
resol;
// The order of disp_moments stays.
disp_moments;
disp_moments y;
disp_moments(drop = 10, order = 2);
disp_moments(order = 3) k;
resol;
simul;
