// A parameter named after the first '=' of a copied statement is used; one only assigned there, or named in a string or before the '=', is not.
var y;
varexo e;
parameters alpha beta gamma delta rho;
alpha = 0.36;
beta = 0.99; gamma = alpha/beta;
delta[1] = 0.1;
x = "rho";
model;
y = e;
end;
