var y; // A parameter in a stochastic shock entry is reported.
varexo e u;
parameters sd;
model;
y = y(-1) + e + u;
end;
shocks;
var sd;
stderr 0.01;
var sd = 0.1;
var e, sd = 0.1;
var u;
stderr sd;
end;
