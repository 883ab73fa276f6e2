var y; // A Sigma_e larger than the shocks stops the run.
varexo e u;
model;
y = e + u;
end;
Sigma_e = [1 2 3; 4 5; 6];
