var y; // Upper and lower triangles, numbers and expressions.
varexo e u v;
parameters sd;
model;
y = e + u + v;
end;
shocks;
var u; stderr 0.5;
end;
sigma_e = [1; 2 3; 4 5 (sd*2)];
SIGMA_E = [(sd^2) 2 3;
           4 (5);
           6];
Sigma_e = [1 2 3; 4 5];
Sigma_e = [-1.5e-2];
