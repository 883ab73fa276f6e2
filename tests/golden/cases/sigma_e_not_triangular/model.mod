var y; // A Sigma_e that is no triangle stops the run.
varexo e u v;
model;
y = e + u + v;
end;
Sigma_e = [1; 2 3];
Sigma_e = [1 2;
           3 4];
