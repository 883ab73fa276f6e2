// Sigma_e's rows and columns are the shocks in the program's order, by name, which is not the order they were declared in.
var y;
varexo u_supply e_demand m;
model;
y = u_supply + e_demand + m;
end;
Sigma_e = [0.01; 0 0.02; 0 0 0.03];
