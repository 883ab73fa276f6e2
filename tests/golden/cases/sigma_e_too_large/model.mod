var y;
varexo e u;
model;
y = e + u;
end;
Sigma_e = [1 2 3; 4 5; 6];
