// Declared names that nothing uses: variables outside the model block, parameters outside equations, # lines and values (Sigma_e among them).
var y k
  unused_endo;
varexo e e_unused e_in_pound;
varrecur r r_unused;
parameters a b_initval c_unused s_sigma
  d_unused;
model;
# z = e_in_pound + r
y = a*k(-1) + e + z;
k = y;
unused_endo = y;
end;
initval;
y = b_initval;
k = 1;
unused_endo = 1;
end;
Sigma_e = [ (s_sigma^2) ];
