// A number glued to a name, in an equation, a '#' line, a value and the Sigma_e matrix, is one word to GAUSS; an exponent letter left without digits (1.5e, 2e+) is not such a name.
var y k;
varexo e;
parameters alpha;
alpha = 0.36;
model;
# kk = 4k + 1.5ex + 2.5e
y = 2alpha*k(-1) + 3_ + 1.x + 1e5e + 2dk + e;
k = 1.5e + 2e+1 + 2e + y*2 + kk;
end;
initval;
y = 0.5y;
k = 1;
e = 0;
end;
Sigma_e = [ (3alpha) ];
