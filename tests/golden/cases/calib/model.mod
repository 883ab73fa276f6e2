// Calibration targets for variances and covariances, with optional weights.
var y k;
varexo e u;
varrecur g;
parameters a;
model;
y = a*k(-1) + e + g;
k = y + u;
end;
calib_var;
y = 0.5;
y(2) = 0.1;
k(0.25) = a^2;
g = y*2;
// an exogenous variance target is left out
e = 1;
y, k = 0.3;
k, y(3) = 0.2;
y, y(1.5d-1) = 0.01;
e, u = 0.04;
end;
calib;
