// Lead and lag forms, equations without '=', '#' lines and parameters.
_longnames;
var Infl y;
varexo u;
varrecur r;
parameters Beta kappa;
Beta = 0.99;
model;
# pi_star = 0.02;
Infl = Beta*Infl(+1) + kappa*y + u(-1) + r;
y(1) - y(- 1) + r(+2) - u;
end;
