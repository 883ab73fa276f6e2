var y;
varexo e;
Sigma_e = [0.1];
model;
y = e;
end;
