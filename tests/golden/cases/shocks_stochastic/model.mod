var y; // Standard errors, variances and covariances of shocks.
varexo e u v;
parameters sd;
model;
y = y(-1) + e + u + v;
end;
shocks;
var u;
stderr 0.01;
var e = sd^2;
end;
mshocks;
var u, v = 0.5*sd;
var v, v = 0.1;
var e; stderr (sd*y(-1));
end;
