// Every name of a copied statement uses a parameter (after an '=', with none, on the statement's next line); one only assigned there, or named in a string, is not.
var y;
varexo e;
parameters alpha beta gamma delta rho sho kappa;
alpha = 0.36;
beta = 0.99; gamma = alpha/beta;
delta[1] = 0.1;
x = "rho";
print sho;
kstar = 2 +
  kappa;
model;
y = e;
end;
