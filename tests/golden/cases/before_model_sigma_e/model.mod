var y; // Sigma_e before the model block stops the run.
varexo e;
Sigma_e = [0.1];
model;
y = e;
end;
