var y; // A comma between matrix elements is a syntax error.
varexo e u;
model;
y = e + u;
end;
Sigma_e = [0.1;
           0.2 0.3, 0.4];
