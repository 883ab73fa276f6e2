/* A growth model with a policy rule: every command statement of the
   language, after the declarations, periods and the model block. */
_longnames;
var c k y i;
varexo e;
varrecur z;
parameters alpha beta delta rho;

alpha = 0.36;
beta = 0.99;
delta = 0.025;
rho = 0.9;
periods 100;

model;
# ky = k(-1)/y;
y = exp(e)*k(-1)^alpha + z;
c + i = y;
i = k - (1-delta)*k(-1);
1/c = beta*(1/c(+1))*(1 + alpha*y(+1)/k - delta);
end;

steady;
check;
resol(dr_algo = 0, order = 1);
simul;
stoch_simul(simul_algo = 1, replic = 10, drop = 50, irf = 20, ar = 5, nocorr) y c;
simul;
irf(varexo = e, shock_size = 0.01);
disp_dr(order = 3) y;
disp_moments(order = 2);
resol;
dsample 10 90;
d_corr;
d_corr y c;
rplot y c k;
kor2vec;
kor2gau y c=cons;
korvtype(results.txt) y c;
korvsave results;
optim_weights;
y 1;
c 0.5;
z 0.1*rho;
end;
osr_params rho;
osr_params alpha, beta;
osr;
calib_var;
y = 0.02;
c(2) = 0.01;
y, c(0.5) = 0.005;
end;
calib;
periods = 20;
simul;
print "done";
