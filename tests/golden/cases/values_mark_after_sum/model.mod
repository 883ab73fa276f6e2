var y z; // A loop index made by a sum in a value gets no mark.
varexo e;
model;
y = z + e;
z = 1;
end;
initval;
z = sum(aa = 1 to 2: 0.5);
y = sum(aa = 1 to 3: z*aa);
end;
