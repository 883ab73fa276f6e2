var y; // Each Sigma_e statement checks its own shape.
varexo e u;
model;
y = e + u;
end;
Sigma_e = [0.1; 0.2 0.3];
Sigma_e = [0.4 0.5; 0.6];
